/*
 * Builds cache keys by appending length-prefixed parts and hashing them with OpenSSL's EVP SHA-256
 * into lowercase hexadecimal. Entries are plain files named by their key, in a directory for each
 * kind under the user's cache root. get reads an entry whole, and put writes it through a
 * temporary file and a rename.
 */
#include "cache.hpp"

#include <openssl/evp.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace cache {

namespace {

std::string sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // Each digest byte becomes two digits, the high half first; 0x3f becomes "3f".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace

Key& Key::add(std::string_view part) {
    // Parts are stored as length, colon, bytes: ("ab", "c") becomes "2:ab1:c", while ("a", "bc")
    // becomes "1:a2:bc".
    parts_ += std::to_string(part.size());
    parts_ += ':';
    parts_ += part;
    return *this;
}

std::string Key::hex() const { return sha256(parts_); }

std::string file_hash(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file gives "", not a hash of any contents.
    if (!in) return "";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return sha256(bytes.str());
}

std::optional<std::string> directory(const std::string& kind) {
    fs::path root;
    // XDG_CACHE_HOME is used only when it is an absolute path. Otherwise HOME/.cache is used, and
    // with neither there is no cache.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') root = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) root = fs::path(home) / ".cache";
    else return std::nullopt;
    const fs::path dir = root / "coursework" / kind;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A directory that exists but cannot be written is treated the same as none.
    if (ec || access(dir.c_str(), W_OK) != 0) return std::nullopt;
    return dir.string();
}

std::optional<std::string> get(const std::string& dir, const std::string& key) {
    std::ifstream in(dir + "/" + key, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void put(const std::string& dir, const std::string& key, const std::string& bytes) {
    // Written beside, then renamed: a reader never sees half an entry.
    const std::string path = dir + "/" + key, part = path + ".part" + std::to_string(getpid());
    {
        std::ofstream out(part, std::ios::binary);
        out << bytes;
        // A failed write removes the partial file, and the entry is simply not stored.
        if (!out) {
            std::error_code ec;
            fs::remove(part, ec);
            return;
        }
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    // When the rename fails, the temporary file is removed, and any earlier entry stays as it was.
    if (ec) fs::remove(part, ec);
}

}  // namespace cache
