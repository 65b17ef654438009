// The bridge-specific folder types (bridge_type of a folder of kind 2; kind
// code 101 + bridge_type).
#pragma once

constexpr int BRIDGE_FOLDER_TYPE_COUNT = 27;
extern const char* const bridge_folder_type_names[BRIDGE_FOLDER_TYPE_COUNT];
