// A checksum of a game's state as named fields, each a 32-bit FNV-1a hash of the values added to
// it (floats by their bits), so that a replay that drifts is caught and the field it drifted in
// is named.
#pragma once
#include "Vector.h"
#include <cstdint>
#include <string>
#include <vector>

class CStateChecksum
{
public:
    // Starts a field; the values added next go into it.
    CStateChecksum& Field(const std::string& name);
    CStateChecksum& Add(int32_t value);
    CStateChecksum& Add(float value);
    CStateChecksum& Add(const CVector& value);

    const std::vector<std::string>& Names() const { return names; }
    const std::vector<uint32_t>& Values() const { return values; }

private:
    void AddBytes(uint32_t bits);
    std::vector<std::string> names;
    std::vector<uint32_t> values;
};
