/*
 * Builds each icon anew from one PNG resource at every call.
 */
#include "ProgramIcons.h"

#include "PngIcon.h"

namespace velarion {

QIcon WindowIcon() { return PngIcon({QStringLiteral(":/icons/velarion-window.png")}); }

QIcon ProgramIcon() { return PngIcon({QStringLiteral(":/icons/velarion.png")}); }

}  // namespace velarion
