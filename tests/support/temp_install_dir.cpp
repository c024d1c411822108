#include "support/temp_install_dir.h"
