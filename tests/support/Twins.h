// Two files that count as identical: same size, same last-write time, and creation times in
// the same second (a birth time cannot be set, so they are made again until they agree).
#pragma once

#include <filesystem>
#include <string_view>

namespace quillmere::test {

void MakeTwins(const std::filesystem::path& first, const std::filesystem::path& second,
               std::string_view contents);

}  // namespace quillmere::test
