# Sourced by scripts/check-paths.sh and scripts/check-cross.sh, after
# processors.sh: the check of the rule of linkage (src/text/bytes/block.h)
# on a built binary of any target. In its disassembly every function that
# holds an instruction beyond the target's baseline must be the own
# function of a vector path whose table (processors.sh) claims that
# instruction's mark, or library code that chooses by the processor
# itself. A function of a path that holds a mark its path does not claim
# is a fault too.
#
# The marks of each target, the instructions that some of its processors
# lack (a function is said to hold a mark by one of them):
#
#   x86_64   vex    a VEX prefix (c4, c5), or a ymm register: AVX and AVX2,
#                   and every SSE instruction compiled for AVX, which dies
#                   without AVX just the same
#            evex   an EVEX prefix (62), a zmm or mask register: AVX-512
#   aarch64  sve    an SVE register (z, or a predicate p), or a count of
#                   SVE's register length (cntb, addvl and the like)
#            lse    the atomics of ARMv8.1 (cas, swp, ldadd and the like)
#            NEON (Advanced SIMD) is in the baseline: the compiler writes it
#            in shared code too, and the NEON path is built with no options
#            of its own, so none of its code marks it
#   s390x    vx     a vector register: the vector facility of z13, above
#                   Debian's baseline of z196
#
# The library code allowed, by target: functions of the C library and the
# runtime that test the processor before they run what it may lack. Code
# of the C++ library never is: what the shared libstdc++, libgcc and the
# MinGW-w64 runtime hold is built for the baseline, so a std:: function
# with a mark can only be an inline copy compiled in a path's file, the
# very leak this looks for. (Each as a regular expression of awk on the
# function's qualified name.)
linkage_library_x86_64=(
  # glibc's variants of memcpy, strlen and the like, chosen by cpuid:
  # __memcpy_avx_unaligned_erms, __strlen_evex, in a static glibc.
  '^__[a-z0-9_]+_(avx|avx2|avx512|evex)(_[a-z0-9_]*)?$'
)
linkage_library_aarch64=(
  # glibc's variants of memcpy, memset, memmove, chosen by the system's
  # hardware capabilities.
  '^__[a-z0-9_]+_(a64fx|sve)$'
  # libgcc's atomics, which GCC calls in place of LSE's instructions, and
  # which test for LSE first.
  '^__aarch64_(casp?|swp|ld(add|clr|eor|set))(1|2|4|8|16)_(relax|acq|rel|acq_rel|sync)$'
  # libgcc's unwinder, which reads the length of SVE's registers only for
  # a frame that saved them.
  '^(uw_update_context(_1)?|execute_stack_op|_Unwind_GetGR)$'
)
linkage_library_s390x=()

# A path's own functions, as `objdump -d -C` names them with "{anon}" for an
# unnamed namespace, PATH standing for the path's name (its namespace):
# what begins with one of these names,
linkage_own_names=('PATH::' 'PathScan<PATH::Path>::' 'PathLoops<PATH::Path>::')
# and what its file instantiates in an unnamed namespace over the types of
# its own unnamed namespace: "{anon}::" and somewhere "PATH::{anon}::".
# A path with marks must show them in these of its functions, or the check
# has looked at nothing (are there symbols?):
linkage_shown=('PathLoops<PATH::Path>::first_of_within(' 'PathScan<PATH::Path>::entry_into_record(')

# Reads `objdump -d -C` of a binary of the target $1, whose vector paths
# follow, each as two words: PATH and its marks, "MARK,MARK" or "-". Prints
# a line for each function at fault, "piece PATH NAME" for each function of
# a path that holds marks its path claims, and last "marks N M": N
# functions with marks of the M it read.
linkage_faults() {
  local target=$1 library own
  shift
  local -n patterns="linkage_library_$target"
  library=$(printf '%s\n' "${patterns[@]}")
  own=$(printf '%s\n' "${linkage_own_names[@]}")
  awk -F'\t' -v target="$target" -v paths="$*" -v library="$library" -v own="$own" '
    BEGIN {
      path_count = split(paths, words, " ")
      for (i = 1; i + 1 <= path_count; i += 2) {
        path[++paths_known] = words[i]
        claims[words[i]] = "," words[i + 1] ","
      }
      library_count = split(library, allowed, "\n")
      own_count = split(own, own_name, "\n")
    }
    # The qualified name of a demangled function: before its parameters,
    # after its return type, "{anon}" for an unnamed namespace.
    function qualified(full,    s, i, c, depth, open, start) {
      s = full
      gsub(/\(anonymous namespace\)/, "{anon}", s)
      sub(/( \[clone [^]]*\])+$/, "", s)
      depth = 0; open = 0
      for (i = 1; i <= length(s); ++i) {
        c = substr(s, i, 1)
        if (c == "(" && depth == 0) open = i
        if (c == "<" || c == "(") ++depth
        if (c == ">" || c == ")") --depth
      }
      if (open == 0) open = length(s) + 1
      depth = 0; start = 1
      for (i = open - 1; i >= 1; --i) {
        c = substr(s, i, 1)
        if (c == ">" || c == ")") ++depth
        if (c == "<" || c == "(") --depth
        if (c == " " && depth == 0) { start = i + 1; break }
      }
      return substr(s, start, open - start)
    }
    # The path whose own function this is, or "".
    function owner(q,    p, i, name) {
      for (p = 1; p <= paths_known; ++p) {
        for (i = 1; i <= own_count; ++i) {
          name = own_name[i]
          gsub(/PATH/, path[p], name)
          if (index(q, name) == 1) return path[p]
        }
        if (index(q, "{anon}::") == 1 && index(q, path[p] "::{anon}::") > 0) return path[p]
      }
      return ""
    }
    function is_library(q,    i) {
      for (i = 1; i <= library_count; ++i)
        if (allowed[i] != "" && q ~ allowed[i]) return 1
      return 0
    }
    function report_function(    q, p, m, unclaimed) {
      if (name == "" && held == "") return
      ++functions
      if (held == "") return
      ++marked
      q = qualified(name)
      p = owner(q)
      if (p != "") {
        unclaimed = ""
        for (m in marks) if (index(claims[p], "," m ",") == 0) unclaimed = unclaimed " " m
        if (unclaimed == "") { printf "piece %s %s\n", p, name; return }
        printf "%s (of the %s path, which claims no%s: %d such instructions, such as %s)\n",
          name, p, unclaimed, count, example
        return
      }
      if (is_library(q)) return
      # The tables of constructors and destructors in the exe, addresses that the
      # MinGW-w64 linker puts among the code: their bytes are no instructions.
      if (name ~ /^\.(ctors|dtors)(\.[0-9]+)?$/ || name ~ /^__(CTOR|DTOR)_LIST__$/) return
      printf "%s (%d instructions of%s, such as %s)\n",
        name == "" ? "code outside any symbol" : name, count, held, example
    }
    function mark(m) {
      if (!(m in marks)) { marks[m] = 1; held = held " " m }
      if (count++ == 0) { example = text; gsub(/  +/, " ", example) }
    }
    /^[0-9a-f]+ <.*>:$/ {
      report_function()
      name = substr($0, index($0, "<") + 1); sub(/>:$/, "", name)
      held = ""; count = 0
      for (m in marks) delete marks[m]
      next
    }
    # An instruction: address, bytes, mnemonic and operands (after a tab or
    # spaces, by target). Lines that carry on the bytes of a long one have no
    # third field.
    NF >= 3 && $1 ~ /^ *[0-9a-f]+:$/ {
      text = $3
      for (i = 4; i <= NF; ++i) text = text " " $i
      split(text, op, " ")
      if (target == "x86_64") {
        split($2, bytes, " "); b = 1
        # The prefixes that may stand before a VEX prefix: address size, segment.
        while (bytes[b] ~ /^(67|2e|36|3e|26|64|65)$/) ++b
        # In 64-bit code c4 and c5 open only a VEX prefix, 62 only an EVEX one.
        # (The XOP prefix of AMD, the one other such encoding, is none of them.)
        if (bytes[b] ~ /^(c4|c5)$/ || text ~ /%ymm/) mark("vex")
        if (bytes[b] == "62" || text ~ /%zmm|%k[0-7]/) mark("evex")
      } else if (target == "aarch64") {
        if (text ~ /(^|[^A-Za-z0-9_.])[zp][0-9]+(\.[bhsdq]|\/[zm])/ ||
            op[1] ~ /^((cnt|inc|dec)[bhwd]|addvl|addpl|rdvl)$/) mark("sve")
        if (op[1] ~ /^(casp?|swp|ld(add|clr|eor|set|smax|smin|umax|umin)|st(add|clr|eor|set|smax|smin|umax|umin))(a|l|al)?[bh]?$/)
          mark("lse")
      } else if (target == "s390x") {
        if (text ~ /%v[0-9]/) mark("vx")
      }
    }
    END {
      report_function()
      printf "marks %d %d\n", marked, functions
    }'
}

# Checks the disassembly of the file $1 of the target $2 by `$3 -d -C`,
# calling it $4 in what it says; the tree's vector paths follow. Calls the
# sourcing script's fail for each fault and say for what it found.
check_linkage() {
  local file=$1 target=$2 objdump=$3 label=$4 listing path marks described=() shown name line
  local marked functions
  shift 4
  for path in "$@"; do
    marks=${vector_path_marks[$path]:--}
    described+=("$path" "${marks// /,}")
  done
  listing=$("$objdump" -d -C "$file" | linkage_faults "$target" "${described[@]}")
  while IFS= read -r line; do
    fail "$label: an instruction beyond the $target baseline where no path claims it: $line"
  done < <(grep -v '^\(piece\|marks\) ' <<<"$listing")
  read -r _ marked functions <<<"$(grep '^marks ' <<<"$listing")"
  [ "$functions" -gt 0 ] || fail "$label: its disassembly by $objdump holds no function"
  say "$label: of $functions functions, $marked hold instructions beyond the $target baseline," \
    "$(grep -c '^piece ' <<<"$listing") of them a path's own"
  for path in "$@"; do
    marks=${vector_path_marks[$path]:--}
    if [ "$marks" = - ]; then
      say "  the $path path claims none"
      continue
    fi
    for shown in "${linkage_shown[@]}"; do
      name=${shown//PATH/$path}
      grep -qF "piece $path $name" <<<"$listing" ||
        fail "$label: no instruction of $marks found in ${name%(}, of the $path path: are there symbols?"
    done
    say "  the $path path's, which hold $marks:"
    sed -n "s/^piece $path /    /p" <<<"$listing"
  done
}
