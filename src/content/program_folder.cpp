#include "content/program_folder.h"
