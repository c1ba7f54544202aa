// Results kept between runs of the launcher, under the user's cache directory
// ($XDG_CACHE_HOME/coursework, else ~/.cache/coursework), by a SHA-256 key of everything
// that decides them; grading a class again re-runs only what changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cache {

// A SHA-256 hash of its parts, as 64 hexadecimal digits; each part's length is hashed
// with it, so that ("ab", "c") and ("a", "bc") differ.
class Key {
public:
    Key& add(std::string_view part);
    std::string hex() const;

private:
    std::string parts_;
};

// The SHA-256 of a file's bytes as hexadecimal ("" when it cannot be read).
std::string file_hash(const std::string& path);

// The cache's directory for one kind of entry ("grade", "compiled"), made when missing;
// nullopt when there is no place for it (no HOME, a read-only file system).
std::optional<std::string> directory(const std::string& kind);

// An entry's bytes, and storing them (written whole or not at all).
std::optional<std::string> get(const std::string& dir, const std::string& key);
void put(const std::string& dir, const std::string& key, const std::string& bytes);

}  // namespace cache
