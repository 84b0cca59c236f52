/*
 * Loads the three faces in order and stops at the first failure.
 */
#include "ImgParts.h"

bool Fonts::Load()
{
    return mono.Load(FontStyle::MonoBold) && sans.Load(FontStyle::SansBold) && condensed.Load(FontStyle::CondensedBold);
}
