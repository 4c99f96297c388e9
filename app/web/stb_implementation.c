// The browser build compiles stb's font rasteriser and PNG writer here; on the desktop Debian's
// -lstb already holds them.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
