#include "VideoScaling.h"
#include <cstdlib>
#include <cstring>

static const char* const SCALING_VARIABLE = "SDL12COMPAT_OPENGL_SCALING";

void ChooseVideoScaling(bool scaled)
{
    setenv(SCALING_VARIABLE, scaled ? "1" : "0", 1);
}

bool VideoScalingChosen()
{
    const char* value = std::getenv(SCALING_VARIABLE);
    return !value || std::strcmp(value, "0") != 0;
}
