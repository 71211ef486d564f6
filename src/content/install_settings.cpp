#include "content/install_settings.h"
