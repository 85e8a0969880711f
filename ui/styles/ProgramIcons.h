#pragma once

#include <QIcon>

namespace velarion {

// The icon on the title bars of the program's own windows.
QIcon WindowIcon();

// The program's icon, as its task-bar button and its message boxes show it.
QIcon ProgramIcon();

}  // namespace velarion
