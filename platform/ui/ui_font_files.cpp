#include "platform/ui/ui_font_files.h"

#include <climits>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Both set by the build: the folder it found the faces in, and the installed copies' folder as
// seen from the installed executable's.
constexpr std::string_view kBuildFontFolder = COURTSIDE_FONT_DIR;
constexpr std::string_view kInstalledFontFolder = COURTSIDE_INSTALLED_FONT_DIR;

std::string FaceFile(bool bold) { return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

std::string UiFontFiles::FindBeside(std::string_view executableFolder, bool bold) {
    if (!executableFolder.empty()) {
        // The executable's folder is the resolved one, so dropping "bin/.." by its letters is sound.
        const std::string installed = (std::filesystem::path(executableFolder) / kInstalledFontFolder / FaceFile(bold))
                                          .lexically_normal()
                                          .string();
        if (IsRegularFile(installed)) return installed;
    }
    return std::string(kBuildFontFolder) + "/" + FaceFile(bold);
}

std::string UiFontFiles::Find(bool bold) { return FindBeside(ExecutableFolder(), bold); }

std::string UiFontFiles::ExecutableFolder() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return {};
    return exe.substr(0, slash == 0 ? 1 : slash);
#endif
}
