# Writes OUTPUT, the table of Unicode simple case folding (statuses C and S of CaseFolding.txt
# at INPUT) as C++ initialisers "{0x0041, 0x0061}," in the file's order of code points.
#   cmake -DINPUT=CaseFolding.txt -DOUTPUT=table.inc -P case-folding.cmake
file(STRINGS "${INPUT}" lines REGEX "^[0-9A-F]+; [CS]; [0-9A-F]+;")
set(table "// Made from ${INPUT} at build time.\n")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([0-9A-F]+); [CS]; ([0-9A-F]+);" _ "${line}")
  string(APPEND table "{0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
endforeach()
file(WRITE "${OUTPUT}.part" "${table}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
