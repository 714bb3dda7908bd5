#include <windows.h>
// Defines the known folders' ids in this file.
#include <initguid.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "shell/user_files.h"

namespace zoop {

namespace {

std::wstring wide(const std::string& text) {
    if (text.empty()) return {};
    // The first call only measures. The length is passed explicitly, so the count has no
    // terminating zero; c_str() supplies one later.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
    std::wstring converted(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                        length);
    return converted;
}

std::string utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // A length of -1 makes the count include the terminating zero, so 1 means an empty text and 0
    // a failed conversion. "ab" counts 3, and pop_back() leaves 2.
    if (length <= 1) return {};
    std::string converted(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), length, nullptr, nullptr);
    converted.pop_back();  // the terminating zero
    return converted;
}

std::string knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK) folder = utf8(path);
    // The path has to be freed whether or not the call succeeded; a null pointer is accepted.
    CoTaskMemFree(path);
    return folder;
}

std::string systemMessage(DWORD code) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer, so LocalFree() must release it. IGNORE_INSERTS leaves placeholders such as %1
    // alone, as no arguments are given. If no message is found, text stays null and code 5 becomes
    // "error 5".
    FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = text ? text : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() &&
           (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
        message.pop_back();
    }
    return message;
}

// WriteFile takes a 32-bit count, so large data goes out in pieces of at most 1 GiB, and a partial
// write continues from where it stopped. Zero bytes written counts as failure, since the loop
// would otherwise never end.
bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30)
                                                      : static_cast<DWORD>(bytes.size());
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string settingsFilePath() {
    const std::string appData = knownFolder(FOLDERID_RoamingAppData);
    return appData.empty() ? std::string() : appData + "\\Zoop\\zoop.ini";
}

std::string picturesFolder() { return knownFolder(FOLDERID_Pictures); }

std::string homeFolder() { return knownFolder(FOLDERID_Profile); }

std::string userDataFolder() { return knownFolder(FOLDERID_LocalAppData); }

bool enterFolder(const std::string& folder, std::string& error) {
    if (SetCurrentDirectoryW(wide(folder).c_str())) return true;
    error = folder + ": " + systemMessage(GetLastError());
    return false;
}

// Creates each prefix that ends at a separator, then the full path: "C:\A\B" skips "C:", then
// tries "C:\A" and "C:\A\B". Starting at 1 passes over a leading separator.
bool makeFolders(const std::string& folder, std::string& error) {
    for (size_t at = 1; at <= folder.size(); ++at) {
        if (at < folder.size() && folder[at] != '\\' && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (part.size() == 2 && part[1] == ':') continue;  // a drive
        if (CreateDirectoryW(wide(part).c_str(), nullptr) ||
            GetLastError() == ERROR_ALREADY_EXISTS) {
            continue;
        }
        error = part + ": " + systemMessage(GetLastError());
        return false;
    }
    // ERROR_ALREADY_EXISTS is also given when a plain file has the name, so the final path is
    // checked to be a folder.
    const DWORD attributes = GetFileAttributesW(wide(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = folder + ": not a folder";
        return false;
    }
    return true;
}

bool replaceFile(const std::string& path, std::string_view bytes, std::string& error) {
    // Of this process and thread alone.
    const std::string made = path + ".new-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(GetCurrentThreadId());
    const std::wstring madeWide = wide(made);
    const HANDLE file = CreateFileW(madeWide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = made + ": " + systemMessage(GetLastError());
        return false;
    }
    const bool written = writeAll(file, bytes) && FlushFileBuffers(file);
    const DWORD why = GetLastError();
    CloseHandle(file);
    if (!written) {
        error = made + ": " + systemMessage(why);
        DeleteFileW(madeWide.c_str());
        return false;
    }
    // A file another program has open for reading (another copy reading its settings as
    // it starts) cannot be replaced until it is closed again, which takes moments: the
    // move is tried again for up to two seconds before it counts as failed.
    constexpr int kTries = 200;
    constexpr DWORD kPauseMs = 10;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(madeWide.c_str(), wide(path).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD failure = GetLastError();
        const bool heldOpen = failure == ERROR_ACCESS_DENIED || failure == ERROR_SHARING_VIOLATION;
        if (!heldOpen || attempt == kTries) {
            error = path + ": " + systemMessage(failure);
            DeleteFileW(madeWide.c_str());
            return false;
        }
        Sleep(kPauseMs);
    }
}

bool FileLock::acquire(const std::string& path, std::string& error) {
    if (handle != -1) return true;
    const std::string lockPath = path + ".lock";
    const HANDLE file = CreateFileW(wide(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = lockPath + ": " + systemMessage(GetLastError());
        return false;
    }
    constexpr DWORD kPauseMs = 2;
    for (DWORD waited = 0;; waited += kPauseMs) {
        OVERLAPPED whole{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &whole)) {
            break;
        }
        const DWORD why = GetLastError();
        if (why != ERROR_LOCK_VIOLATION && why != ERROR_IO_PENDING) {
            error = lockPath + ": " + systemMessage(why);
            CloseHandle(file);
            return false;
        }
        if (waited >= static_cast<DWORD>(kFileLockWaitMs)) {
            error = lockPath + ": held by another program for " +
                    std::to_string(kFileLockWaitMs / 1000) + " s";
            CloseHandle(file);
            return false;
        }
        Sleep(kPauseMs);
    }
    handle = reinterpret_cast<intptr_t>(file);
    return true;
}

FileLock::~FileLock() {
    // Closing the handle lets go of the lock.
    if (handle != -1) CloseHandle(reinterpret_cast<HANDLE>(handle));
}

CreateResult createNewFile(const std::string& path, std::string_view bytes, std::string& error) {
    const std::wstring pathWide = wide(path);
    // CREATE_NEW tests for the file and creates it in one step, so no other program can slip a
    // file in between.
    const HANDLE file = CreateFileW(pathWide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD why = GetLastError();
        if (why == ERROR_FILE_EXISTS || why == ERROR_ALREADY_EXISTS) return CreateResult::exists;
        error = path + ": " + systemMessage(why);
        return CreateResult::failed;
    }
    const bool written = writeAll(file, bytes);
    const DWORD why = GetLastError();
    CloseHandle(file);
    if (!written) {
        error = path + ": " + systemMessage(why);
        // This call made the file, so removing it loses nothing older, and a retry does not get
        // exists from a partial file.
        DeleteFileW(pathWide.c_str());
        return CreateResult::failed;
    }
    return CreateResult::created;
}

}  // namespace zoop
