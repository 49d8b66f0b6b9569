# Sourced by scripts/check-paths.sh and scripts/check-cross.sh: a table for
# each vector path, and the check that runs a tree's probe
# (tests/path_probe.cpp) and tool on the emulated processors of its
# target's tables. The portable path runs everywhere and has none.
#
#   vector_path NAME TARGET NEEDS MARKS
#     NEEDS  what the probe must find on a processor for the path to be
#            taken there, as its features list them, "+" joining those
#            that come as one thing; "-" for a path every processor of the
#            target runs
#     MARKS  the instructions beyond the target's baseline that the path's
#            own functions may hold (scripts/linkage.sh names them for each
#            target, and the functions); "-" for none
#   processors_NAME=(ROW ...)
#
# A row: the processor, as qemu-user's -cpu names it; the path the tool must
# take there; what the table's path's own code does there when the probe
# calls it past the choice: "dies" of SIGILL (so the emulation stops that
# code, and would stop it in the shared code too), "answers" as it should,
# or "-" where nothing can be told; the features the probe must find there;
# and those it must not find. For each need a row lacks it and has the
# others, so that the choice is held to each of them alone; and a row has
# them all. On every row of a target's tables the path taken must be the
# widest the tree builds whose needs the processor has.

declare -A vector_path_target=() vector_path_needs=() vector_path_marks=()
vector_path() {
  vector_path_target[$1]=$2
  vector_path_needs[$1]=$3
  vector_path_marks[$1]=$4
}

# x86-64. Processors that lack the AVX2 path run the SSE2 one, which every
# x86-64 processor has. These run under qemu-x86_64 in the native tree,
# which names no emulator of its own.
processors_emulator_x86_64=(qemu-x86_64)
vector_path sse2 x86_64 - -
processors_sse2=()

# The AVX2 path needs AVX2, BMI1 and BMI2, with which it is built, and the
# system's saving of the wide registers (OSXSAVE, and XCR0 holding the SSE
# and AVX state). Its code holds VEX-encoded instructions.
vector_path avx2 x86_64 "avx2 bmi1 bmi2 osxsave+xcr0-ymm" vex
processors_avx2=(
  # The last Intel core before AVX, with SSE4.2; little beyond the x86-64
  # base; the first Intel core with AVX, but without AVX2 and BMI.
  "Nehalem     | sse2 | dies    | sse2 sse4.2                       | avx avx2"
  "qemu64      | sse2 | dies    | sse2                              | sse4.2 avx avx2"
  "SandyBridge | sse2 | dies    | avx osxsave xcr0-ymm              | avx2 bmi1 bmi2"
  # All the AVX2 path needs but one. Without AVX2, a choice that asked for
  # AVX in its place would take the AVX2 path.
  "max,-avx2   | sse2 | dies    | avx bmi1 bmi2 osxsave xcr0-ymm    | avx2"
  "max,-bmi1   | sse2 | dies    | avx avx2 bmi2 osxsave xcr0-ymm    | bmi1"
  # qemu 7.2 runs BMI2's instructions even here: only the path the probe
  # tells shows the choice.
  "max,-bmi2   | sse2 | -       | avx avx2 bmi1 osxsave xcr0-ymm    | bmi2"
  # AVX2 and BMI, but a system that saves no wide registers.
  "max,-xsave  | sse2 | dies    | avx avx2 bmi1 bmi2                | osxsave xcr0-ymm"
  "max         | avx2 | answers | avx avx2 bmi1 bmi2 osxsave xcr0-ymm |"
)

# aarch64: every processor has NEON, the baseline the compiler builds all
# code for, so the NEON path's code holds nothing beyond it.
vector_path neon aarch64 - -
processors_neon=(
  # The first ARMv8-A core, the compiler's baseline; the newest qemu has.
  "cortex-a53  | neon | answers | neon |"
  "max         | neon | answers | neon |"
)

# s390x has no vector path: the portable path alone, and no table.

# The emulator's words, $2 on, with the processor $1: its -cpu option
# replaced, or added where it has none. Sets the array on_processor.
emulator_on() {
  local cpu=$1 word replaced=no
  shift
  on_processor=()
  while [ $# -gt 0 ]; do
    word=$1
    shift
    on_processor+=("$word")
    if [ "$word" = -cpu ] && [ $# -gt 0 ]; then
      on_processor+=("$cpu")
      replaced=yes
      shift
    fi
  done
  [ "$replaced" = yes ] || on_processor+=(-cpu "$cpu")
}

# What the probe $2 prints for the words $3 on the processor $1 under the
# emulator whose words follow, in the work folder $processors_work and
# without a core dump, and its status: "OUTPUT STATUS".
probe_on() {
  local cpu=$1 probe=$2 what=() status=0 out
  read -ra what <<<"$3"
  shift 3
  emulator_on "$cpu" "$@"
  out=$(cd "$processors_work" && ulimit -c 0 && "${on_processor[@]}" "$probe" "${what[@]}" 2>/dev/null) ||
    status=$?
  echo "$out $status"
}

# What the probe answers for its search and scan where the path's code runs.
declare -A probe_answers=([search]=100 [scan]=12.05.2003)

# Whether the features $2 (" a b c ", as the probe tells them) hold all the
# path $1 needs: the portable path, and any path of "-", needs nothing.
needs_held() {
  local need feature
  [ "${vector_path_needs[$1]:--}" != - ] || return 0
  for need in ${vector_path_needs[$1]}; do
    for feature in ${need//+/ }; do
      [[ $2 = *" $feature "* ]] || return 1
    done
  done
}

# The path that the features $1 (" a b c ") take: the last of the tree's
# paths $2 on whose needs they hold.
path_by_needs() {
  local features=$1 path taken=portable
  shift
  for path in "$@"; do
    ! needs_held "$path" "$features" || taken=$path
  done
  echo "$taken"
}

# Checks that the table of the path $1 holds, for each of its needs, a
# processor that lacks it and has the others, and one that has them all.
check_table() {
  local path=$1 need other feature row cpu taken code has lacks found all=no
  local -n table="processors_$path"
  [ "${vector_path_needs[$path]}" != - ] || return 0
  for row in "${table[@]}"; do
    IFS='|' read -r cpu taken code has lacks <<<"$row"
    ! needs_held "$path" " $has " || all=yes
  done
  [ "$all" = yes ] || fail "the $path path's table has no processor with all the path needs"
  for need in ${vector_path_needs[$path]}; do
    found=no
    for row in "${table[@]}"; do
      IFS='|' read -r cpu taken code has lacks <<<"$row"
      local lacking=yes
      for feature in ${need//+/ }; do
        [[ " $lacks " = *" $feature "* ]] || lacking=no
      done
      for other in ${vector_path_needs[$path]}; do
        [ "$other" != "$need" ] || continue
        for feature in ${other//+/ }; do
          [[ " $has " = *" $feature "* ]] || lacking=no
        done
      done
      [ "$lacking" = no ] || found=yes
    done
    [ "$found" = yes ] ||
      fail "the $path path's table has no processor that lacks ${need//+/ and } and has the rest it needs"
  done
}

# Checks the processors of the tables of each vector path that the tree of
# the probe $2 builds for the target $1: the probe must find each one's
# features and tell its path, which the paths' needs must give too; the
# table's path's code must do what the row says; and the tool $3 must write
# the report $5 (written $6) in the site folder $4. The emulator's words
# follow. (Other paths' code is not called there: on max,-bmi1 qemu 7.2
# refuses BMI2's bzhi too, which the C library's AVX2 memcmp, chosen there
# by BMI2, runs.)
# Calls the sourcing script's fail for each fault and say for each
# processor; answers 1 where the target has no vector path.
check_processors() {
  local target=$1 probe=$2 tool=$3 site=$4 reference=$5 reference_name=$6
  shift 6
  local built=() paths=() path row cpu taken code has lacks features line feature piece
  local answer status faulty expected
  read -ra built <<<"$("$@" "$probe" paths)"
  # Each vector path the tree builds has its table, and each table of the
  # target its path in the tree.
  for path in "${built[@]}"; do
    [ "$path" != portable ] || continue
    if [ "${vector_path_target[$path]:-}" = "$target" ]; then
      paths+=("$path")
    else
      fail "the tree builds the $path path, which has no table for $target in scripts/processors.sh"
    fi
  done
  for path in "${!vector_path_target[@]}"; do
    [ "${vector_path_target[$path]}" = "$target" ] || continue
    [[ " ${built[*]} " = *" $path "* ]] ||
      fail "scripts/processors.sh has a table for the $path path, which this $target tree does not build"
  done
  [ ${#paths[@]} -gt 0 ] || return 1
  processors_work=$(mktemp -d)
  for path in "${paths[@]}"; do
    check_table "$path"
    local -n rows="processors_$path"
    for row in "${rows[@]}"; do
      IFS='|' read -r cpu taken code has lacks <<<"$row"
      read -r cpu <<<"$cpu"
      read -r taken <<<"$taken"
      read -r code <<<"$code"
      features=$(probe_on "$cpu" "$probe" features "$@")
      if [ "${features##* }" != 0 ]; then
        fail "-cpu $cpu: the probe tells no features (output and status: $features)"
        continue
      fi
      features=" ${features% 0} "
      line="-cpu $cpu (${features:1:-1}):"
      faulty=no
      for feature in $has; do
        [[ $features = *" $feature "* ]] || faulty=yes
      done
      for feature in $lacks; do
        [[ $features != *" $feature "* ]] || faulty=yes
      done
      if [ "$faulty" = yes ]; then
        fail "-cpu $cpu is no processor with $has${lacks:+ and without $lacks} here" \
          "(features: ${features:1:-1})"
        continue
      fi

      expected=$(path_by_needs "$features" "${built[@]}")
      [ "$expected" = "$taken" ] ||
        fail "-cpu $cpu: the $path path's table says the $taken path, yet by the paths' needs it is $expected"
      answer=$(probe_on "$cpu" "$probe" path "$@")
      if [ "$answer" = "$taken 0" ]; then
        line+=" path $taken;"
      else
        fail "-cpu $cpu: the probe tells '$answer', not '$taken 0'"
      fi

      if [ "$code" != - ]; then
        for piece in search scan; do
          answer=$(probe_on "$cpu" "$probe" "$piece $path" "$@")
          # qemu ends itself by the guest's signal: 128 + 4 is SIGILL.
          if [ "$code" = dies ] && [ "${answer##* }" = 132 ]; then
            line+=" the $path $piece dies of SIGILL;"
          elif [ "$code" = answers ] && [ "$answer" = "${probe_answers[$piece]} 0" ]; then
            line+=" the $path $piece answers;"
          else
            fail "-cpu $cpu: the $path path's $piece, called by the probe, should" \
              "$([ "$code" = dies ] && echo "die of SIGILL" || echo "answer ${probe_answers[$piece]}")" \
              "(output and status: $answer)"
          fi
        done
      fi

      rm -f "$site/berichte.txt"
      emulator_on "$cpu" "$@"
      # Its status through a command substitution, where bash tells no death.
      status=$( (cd "$site" && ulimit -c 0 && exec "${on_processor[@]}" "$tool" 2>"$processors_work/stderr")
        echo $?)
      if [ "$status" -ne 0 ]; then
        fail "-cpu $cpu: the tool ended with status $status" \
          "$([ "$status" -ne 132 ] || echo "(SIGILL: an instruction this processor lacks)")"
        sed 's/^/    /' "$processors_work/stderr" >&2
      elif ! cmp -s "$site/berichte.txt" "$reference"; then
        fail "-cpu $cpu: the report differs from the one written $reference_name"
      else
        line+=" the report as written $reference_name"
      fi
      say "$line"
    done
  done
  rm -rf "$processors_work"
}
