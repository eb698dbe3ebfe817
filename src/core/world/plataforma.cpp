#include "world/plataforma.h"
