#pragma once
// Where the interface's two faces (DejaVu Sans and its bold) are read from. An installed game
// carries its own copies in its prefix's data folder, found from the executable's own place so
// that a prefix moved elsewhere still finds them; a game run from its build folder (and the
// browser build, whose page preloads them there) reads them where the build found them.
#include <string>
#include <string_view>

class UiFontFiles {
public:
    // The file of the face, the first of those places that holds it; the build's place when none
    // does (its reader then says it could not be read).
    static std::string Find(bool bold);
    // The same, for an executable in the folder given (empty: none known).
    static std::string FindBeside(std::string_view executableFolder, bool bold);
    // The folder of the running executable, or empty where the system does not say.
    static std::string ExecutableFolder();
};
