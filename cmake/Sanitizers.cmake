if(KORVANE_SANITIZE)
  set(KORVANE_SANITIZER_FLAGS -fsanitize=address,undefined,leak -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${KORVANE_SANITIZER_FLAGS})
  add_link_options(${KORVANE_SANITIZER_FLAGS})
  # The standard library's own precondition checks (std::clamp bounds, indexes) catch what the
  # sanitizers cannot see.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# ThreadSanitizer cannot be combined with the address sanitizer: a build of its own (preset tsan).
option(KORVANE_TSAN "Build with ThreadSanitizer" OFF)
if(KORVANE_TSAN)
  if(KORVANE_SANITIZE)
    message(FATAL_ERROR "KORVANE_TSAN and KORVANE_SANITIZE exclude each other")
  endif()
  set(KORVANE_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  add_compile_options(${KORVANE_TSAN_FLAGS})
  add_link_options(${KORVANE_TSAN_FLAGS})
endif()
