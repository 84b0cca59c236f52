// Objects that load a texture own its name and delete it when they go: a copy would delete the
// same name a second time (and the survivor would draw with a freed name). They cannot be copied.
#include "Floor.h"
#include "Font.h"
#include "HealthBar.h"
#include "Sprite.h"
#include <gtest/gtest.h>
#include <type_traits>

namespace {

template <typename T>
constexpr bool Copyable = std::is_copy_constructible_v<T> || std::is_copy_assignable_v<T>;

} // namespace

TEST(TextureOwners, CannotBeCopiedTable)
{
    struct Owner
    {
        const char* name;
        bool copyable;
    };
    const Owner owners[] = {
        {"CSprite", Copyable<CSprite>},
        {"CHealthBar", Copyable<CHealthBar>},
        {"CFloor", Copyable<CFloor>},
        {"CFont", Copyable<CFont>},
    };
    for (const Owner& owner : owners) EXPECT_FALSE(owner.copyable) << owner.name;
}
