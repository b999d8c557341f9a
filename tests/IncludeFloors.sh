#!/usr/bin/env bash
# The core's folders stand on floors, and includes run only downward or sideways within a
# floor. Prints every include that runs upward and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

floor_of() {
  case "$1" in
    platform) echo 0 ;;
    state) echo 1 ;;
    view) echo 2 ;;
    game | rules | computer | history) echo 3 ;;
    board | tray) echo 4 ;;
    *) echo 99 ;;
  esac
}

status=0
while IFS=: read -r file _ include; do
  from=${file%%/*}
  to=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$include")
  if [ "$(floor_of "$to")" -gt "$(floor_of "$from")" ]; then
    echo "upward include: $file -> $include"
    status=1
  fi
done < <(grep -rn '#include "[a-z]*/' --include='*.h' --include='*.cpp' .| sed 's#^\./##')

# The desktop's platform implementation knows nothing of the game.
if grep -rn '#include "' platform/qt | grep -v '"platform/'; then
  echo "platform/qt includes the game"
  status=1
fi
exit $status
