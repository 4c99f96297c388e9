/*
 * Holds the outfit catalogue in memory and keeps what the player bought, wears and coloured in
 * PlayerPrefs. Init builds the catalogue; the saved state is reached through keys made from the
 * item kind. A colour is stored as one Base64 string, packed by EncodeColor and checked by
 * DecodeColor, with a default standing in for one that fails. Changing a colour takes two steps:
 * SetColor stores it, then OnChangeItemColorInvoke tells the subscribers, who can read it back
 * with GetItemColor.
 */
#include "customization/character_customization_registry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/stored_value_check.h"

namespace {
using Types = CharacterCustomizationTypes;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A leading zero byte and four 4-byte floats, 1 + 4 * 4; as Base64 that makes 24 characters, the
// last one '='.
constexpr size_t kColorBytes = 17;

// The inverse of kAlphabet, so the two must change together. '=' also gives -1, which is why
// FromBase64 handles padding before calling this.
int Sextet(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
}

// Each three bytes become four 6-bit characters, and a short last group is filled with '='. The
// single byte 0x41 gives the sextets 16 and 16, hence "QQ==".
std::string Base64(const uint8_t* data, size_t n) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    for (size_t i = 0; i < n; i += 3) {
        uint32_t v = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < n) v |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < n) v |= data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < n ? kAlphabet[v & 63] : '=';
    }
    return out;
}

// Strict: whole quartets, padding only at the end; anything else is not ours.
bool FromBase64(const std::string& text, std::vector<uint8_t>& out) {
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char ch = text[i + k];
            if (ch == '=') {
                // Padding may fill only the last two places of the final quartet: "QQ==" passes,
                // "Q===" does not, since one character carries too few bits for a byte.
                if (i + 4 != text.size() || k < 2) return false;
                ++pad;
                v <<= 6;
                continue;
            }
            // Once padding has begun no character may follow, so "QQ=Q" is refused.
            if (pad > 0) return false;
            int s = Sextet(ch);
            if (s < 0) return false;
            v = (v << 6) | static_cast<uint32_t>(s);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        // Each '=' stands for one absent byte: one pad yields two bytes, two pads yield one. On a
        // later failure the bytes already added stay in out, so callers must heed the result.
        if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

// Writes the lowest byte first by shifting, so the saved form does not depend on the machine's
// byte order. 1.0f has the bits 0x3F800000 and is stored as 00 00 80 3F.
void PutFloat(uint8_t* at, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

float GetFloat(const uint8_t* at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

const std::vector<CharacterCustomizationItemInfo>* Items(Types t) {
    // Uses find rather than the subscript operator, which would add an empty list for an unknown
    // kind.
    auto it = CharacterCustomizationRegistry::ItemsInfo.find(t);
    return it == CharacterCustomizationRegistry::ItemsInfo.end() ? nullptr : &it->second;
}
}  // namespace

// Each pair is Price, then Percent. An item's position in its list is the index used in the saved
// keys, so inserting or reordering entries would make existing saves point at other items; new
// ones belong at the end. Item 0 is free and marked purchased on every call, so each kind has
// something to wear.
void CharacterCustomizationRegistry::Init() {
    ItemsInfo.clear();
    ItemsInfo[Types::Hat] = {{0, 0}, {7, 15}, {22, 25}, {32, 40}};
    ItemsInfo[Types::Arms] = {{0, 0}, {5, 15}, {27, 25}, {65, 55}};
    ItemsInfo[Types::Legs] = {{0, 0}, {9, 15}, {23, 25}, {35, 55}};
    ItemsInfo[Types::Racket] = {{0, 0}, {10, 15}, {25, 25}, {50, 55}, {90, 100}, {150, 100}, {200, 120}};
    for (Types t : {Types::Hat, Types::Legs, Types::Arms, Types::Racket}) PurchaseItem(t, 0);
}

// An unknown kind or index is logged and answered with a shared entry of price 0. The reference
// otherwise points into the catalogue, and another Init invalidates it.
const CharacterCustomizationItemInfo& CharacterCustomizationRegistry::GetItemInfo(Types itemType, int index) {
    static const CharacterCustomizationItemInfo kNone;
    const auto* items = Items(itemType);
    if (!items || index < 0 || index >= static_cast<int>(items->size())) {
        Log::Write("No catalogue item " + std::string(ToString(itemType)) + " " + std::to_string(index));
        return kNone;
    }
    return (*items)[static_cast<size_t>(index)];
}

int CharacterCustomizationRegistry::GetItemCount(Types itemType) {
    const auto* items = Items(itemType);
    return items ? static_cast<int>(items->size()) : 0;
}

// The kind's ToString text is part of every saved key, so changing that text would cut players off
// from their purchases, worn items and colours.
std::string CharacterCustomizationRegistry::PurchasedKey(Types t, int index) {
    return "PURCHASED" + std::string(ToString(t)) + std::to_string(index);
}
std::string CharacterCustomizationRegistry::ActiveKey(Types t) { return "ACTIVE" + std::string(ToString(t)); }
std::string CharacterCustomizationRegistry::ColorKey(Types t) { return "COLOR" + std::string(ToString(t)); }
std::string CharacterCustomizationRegistry::ColorSetKey(Types t) { return "COLOR_SET" + std::string(ToString(t)); }
std::string CharacterCustomizationRegistry::SliderKey(Types t) {
    return "COLOR_SLIDER_VALUE" + std::string(ToString(t));
}

bool CharacterCustomizationRegistry::GetIsItemPurchased(Types t, int index) {
    return PlayerPrefs::GetInt(PurchasedKey(t, index), 0) == 1;
}
void CharacterCustomizationRegistry::PurchaseItem(Types t, int index) { PlayerPrefs::SetInt(PurchasedKey(t, index), 1); }
void CharacterCustomizationRegistry::SetItemNotPurchased(Types t, int index) {
    PlayerPrefs::SetInt(PurchasedKey(t, index), 0);
}

// Inside the catalogue once it is built (the shop builds it); before that, a match dresses the
// figure from the saved index alone, and only a negative one is surely not an item.
int CharacterCustomizationRegistry::GetActiveItemIndex(Types t) {
    const int count = GetItemCount(t);
    return PlayerPrefs::GetInt(ActiveKey(t), 0, 0, count > 0 ? count - 1 : INT_MAX);
}
void CharacterCustomizationRegistry::SetActiveItemIndex(Types t, int index) { PlayerPrefs::SetInt(ActiveKey(t), index); }

bool CharacterCustomizationRegistry::GetIsColorSet(Types t) { return PlayerPrefs::GetInt(ColorSetKey(t), 0) == 1; }

Color CharacterCustomizationRegistry::DefaultColor(Types t) {
    return t == Types::Hat ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1);
}
float CharacterCustomizationRegistry::DefaultSliderValue(Types t) { return t == Types::Hat ? 1.0f : 0.79f; }

Color CharacterCustomizationRegistry::GetItemColor(Types t) {
    const std::string key = ColorKey(t);
    // A colour never chosen is normal and gets the default silently; only a stored but unreadable
    // one is reported.
    if (!PlayerPrefs::HasKey(key)) return DefaultColor(t);
    if (auto c = DecodeColor(PlayerPrefs::GetString(key))) return *c;
    // Said once per key: every piece of that part reads it again.
    StoredValueCheck::Report(key, "is unreadable as a colour; using the default");
    return DefaultColor(t);
}

float CharacterCustomizationRegistry::GetItemSliderValue(Types t) {
    return PlayerPrefs::GetFloat(SliderKey(t), DefaultSliderValue(t), 0.0f, 1.0f);
}

void CharacterCustomizationRegistry::SetColor(Types t, const Color& color, float sliderValue) {
    // One transaction, so the set flag cannot be saved without the colour and slider position that
    // belong to it.
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetString(ColorKey(t), EncodeColor(color));
    PlayerPrefs::SetInt(ColorSetKey(t), 1);
    PlayerPrefs::SetFloat(SliderKey(t), sliderValue);
}

void CharacterCustomizationRegistry::OnChangeItemColorInvoke(Types type) {
    if (OnChangeColor.Count() > 0) OnChangeColor.Invoke(type);
}

std::string CharacterCustomizationRegistry::EncodeColor(const Color& c) {
    // Byte 0 stays zero, and DecodeColor refuses any other value there.
    uint8_t bytes[kColorBytes] = {0};
    PutFloat(bytes + 1, c.r);
    PutFloat(bytes + 5, c.g);
    PutFloat(bytes + 9, c.b);
    PutFloat(bytes + 13, c.a);
    return Base64(bytes, kColorBytes);
}

std::optional<Color> CharacterCustomizationRegistry::DecodeColor(const std::string& text) {
    std::vector<uint8_t> bytes;
    // The size is checked before bytes[0] is read, so text that decodes to nothing is refused
    // without touching an empty vector.
    if (!FromBase64(text, bytes) || bytes.size() != kColorBytes || bytes[0] != 0) return std::nullopt;
    float c[4];
    for (int i = 0; i < 4; ++i) {
        // Reads offsets 1, 5, 9 and 13, matching the order red, green, blue, alpha in EncodeColor.
        c[i] = GetFloat(&bytes[1 + 4 * static_cast<size_t>(i)]);
        // NaN or an infinity would spread through every tint it touches; a component a shade
        // outside 0..1 (rounding in a colour conversion) is simply that end.
        if (!std::isfinite(c[i])) return std::nullopt;
        // Comparisons with NaN are false, so clamping could not catch it; the finite test has to
        // come first.
        c[i] = std::clamp(c[i], 0.0f, 1.0f);
    }
    return Color(c[0], c[1], c[2], c[3]);
}
