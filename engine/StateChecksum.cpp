#include "StateChecksum.h"
#include <cstring>

namespace
{
const uint32_t FNV_OFFSET = 2166136261u;
const uint32_t FNV_PRIME = 16777619u;
} // namespace

CStateChecksum& CStateChecksum::Field(const std::string& name)
{
    names.push_back(name);
    values.push_back(FNV_OFFSET);
    return *this;
}

CStateChecksum& CStateChecksum::Add(int32_t value)
{
    AddBytes(static_cast<uint32_t>(value));
    return *this;
}

CStateChecksum& CStateChecksum::Add(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    AddBytes(bits);
    return *this;
}

CStateChecksum& CStateChecksum::Add(const CVector& v)
{
    return Add(v.x).Add(v.y).Add(v.z);
}

void CStateChecksum::AddBytes(uint32_t bits)
{
    if (values.empty()) Field("state");
    uint32_t& hash = values.back();
    for (int i = 0; i < 4; i++) {
        hash ^= (bits >> (8 * i)) & 0xFF;
        hash *= FNV_PRIME;
    }
}
