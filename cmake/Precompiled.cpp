// CMake builds the precompiled header with this file.
