if(KORVANE_SANITIZE)
  set(KORVANE_SANITIZER_FLAGS -fsanitize=address,undefined,leak -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${KORVANE_SANITIZER_FLAGS})
  add_link_options(${KORVANE_SANITIZER_FLAGS})
  # The standard library's own precondition checks (std::clamp bounds, indexes) catch what the
  # sanitizers cannot see.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
