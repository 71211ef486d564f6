#include "content/codepage.h"
