#include "content/password_roles.h"
