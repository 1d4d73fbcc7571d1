# nlohmann/json, header-only, from Debian's nlohmann-json3-dev, as nlohmann_json::nlohmann_json.
# The Windows build takes the same headers through a folder that holds them alone: /usr/include
# itself would put the host's C library in front of mingw-w64's.
if(NOT WIN32)
  find_package(nlohmann_json 3 REQUIRED)
  return()
endif()
find_path(QM_NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(headers ${CMAKE_BINARY_DIR}/nlohmann-json)
file(MAKE_DIRECTORY ${headers})
file(CREATE_LINK ${QM_NLOHMANN_JSON_DIR}/nlohmann ${headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${headers})
