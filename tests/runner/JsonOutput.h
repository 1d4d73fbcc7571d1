// What quillmere-compare --format=json printed, read back: one JSON object a line, each
// parsed by nlohmann/json, which refuses any text that is not UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quillmere::test {

inline std::vector<nlohmann::json> JsonLinesOf(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(nlohmann::json::parse(out.substr(start, end - start)));
  }
  EXPECT_EQ(start, out.size()) << "the last line is not ended";
  return lines;
}

}  // namespace quillmere::test
