// The concrete game: Rozizod.
#pragma once
#include "Game.h"

class CMyGame : public CGame
{
};
