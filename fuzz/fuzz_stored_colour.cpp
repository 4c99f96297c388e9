// The stored colour's decoder takes any text: what it returns is a colour every tint can use
// (finite, each component in 0..1), and it encodes back to a text that decodes to the same.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "customization/character_customization_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto c = CharacterCustomizationRegistry::DecodeColor(text);
    if (!c) return 0;
    for (float v : {c->r, c->g, c->b, c->a})
        if (!std::isfinite(v) || v < 0.0f || v > 1.0f) __builtin_trap();
    const auto again = CharacterCustomizationRegistry::DecodeColor(CharacterCustomizationRegistry::EncodeColor(*c));
    if (!again || std::memcmp(&*again, &*c, sizeof *c) != 0) __builtin_trap();
    return 0;
}
