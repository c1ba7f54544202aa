# Bash completion for the collection's launcher: ./run at the top of the source tree,
# run (a link to it on the PATH) and coursework (installed). Load it with
#     source launcher/coursework.bash
# or let bash-completion find it where it is installed
# (<prefix>/share/bash-completion/completions/coursework).
# The commands, their options and what their arguments are come from the launcher
# itself (`--completion`, one line per command); the names from `--names`. Files complete
# as files (names with blanks, directories) after --check ... --, and for --grade and
# --merge.

_coursework() {
  local cur=${COMP_WORDS[COMP_CWORD]} cmd=${COMP_WORDS[0]/#\~/$HOME} words="" line first="" rest="" options=""
  _coursework_names() { COURSEWORK_NO_BUILD=1 "$cmd" --names "$@" 2>/dev/null; }
  local table
  table=$(COURSEWORK_NO_BUILD=1 "$cmd" --completion 2>/dev/null)
  if [ "$COMP_CWORD" -eq 1 ]; then
    if [[ $cur == -* ]]; then
      words=$(cut -d' ' -f1 <<<"$table")
    else
      words=$(_coursework_names)
    fi
    mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
    return
  fi
  line=$(grep -m1 -- "^${COMP_WORDS[1]} " <<<"$table")
  read -r _ first rest options <<<"$line"
  local i
  for ((i = 2; i < COMP_CWORD; i++)); do
    if [ "${COMP_WORDS[i]}" = "--" ]; then
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
    fi
  done
  case "${COMP_WORDS[COMP_CWORD - 1]}" in
    --report) compopt -o filenames 2>/dev/null; mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return ;;
    -j | --shard | --cc | --cxx | --cflags | --cxxflags | --*-limit | --open-files) return ;;
  esac
  if [[ $cur == -* ]]; then
    words=$options
  elif [ "$COMP_CWORD" -eq 2 ]; then
    case $first in
      member) words=$(_coursework_names) ;;
      family) words=$(_coursework_names --families) ;;
      name) words="$(_coursework_names) $(_coursework_names --families) $(_coursework_names --subsystems)" ;;
      report) compopt -o filenames 2>/dev/null; mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return ;;
    esac
  elif [ "$rest" = files ]; then
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    return
  fi
  mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}
complete -F _coursework ./run run coursework
