#include "content/content_archive.h"
