#!/bin/sh
# Starts the game from the folder that holds its pictures: it reads images/ from there.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../share/nauvik" || exit 1
exec "$here/../libexec/nauvik/nauvik"
