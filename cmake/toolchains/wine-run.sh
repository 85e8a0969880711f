#!/bin/sh
# Runs a Windows program under wine: wine-run.sh WINE PROGRAM [ARGUMENTS...]
#
# Wine hands no Unix variable whose name starts with QT_ to a Windows program
# (those belong to the Linux Qt), but passes WINEQT_X on as QT_X; so a test's
# own QT_ settings (platform, screens, scale) are handed on that way.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
exec "$@"
