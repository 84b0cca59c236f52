#include "MyGame.h"
