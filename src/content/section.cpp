#include "content/section.h"
