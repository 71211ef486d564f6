#include "content/title_order.h"
