#include "model/ZORVtimezone.h"

// The zone is a plain value so far; its text forms are added with the time-zone
// window that shows and edits it.
