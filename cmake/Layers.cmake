# One static library per layer folder of src/. The order comes from
# tools/layers.txt; each library links the one above it, so a layer sees
# every layer above it and none below (tools/check-layers enforces the includes).
file(STRINGS ${CMAKE_SOURCE_DIR}/tools/layers.txt SP_LAYERS REGEX "^[a-z]")

# sp_layer_target(<folder> <out-var>): the library name of a layer folder.
function(sp_layer_target folder out)
    string(REPLACE "/" "_" name ${folder})
    set(${out} sp_${name} PARENT_SCOPE)
endfunction()
