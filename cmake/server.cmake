# The world score server: built when its libraries are found (scripts/install-deps installs them),
# never under the sanitizers, whose build checks the rules.
find_package(PkgConfig QUIET)
find_package(SQLite3 QUIET)
find_package(OpenSSL QUIET COMPONENTS Crypto)
find_package(nlohmann_json 3 QUIET)
find_package(prometheus-cpp QUIET CONFIG)
find_package(Threads)
# Boost.Beast and Boost.Asio, header-only (Debian's libboost-dev).
find_package(Boost 1.74 QUIET CONFIG)
if(PkgConfig_FOUND)
  # The server's tests speak to it through another library's client.
  pkg_check_modules(NAUVIK_HTTPLIB QUIET IMPORTED_TARGET cpp-httplib>=0.11)
  pkg_check_modules(NAUVIK_PQXX QUIET IMPORTED_TARGET libpqxx>=6.4)
endif()
if(Boost_FOUND AND NAUVIK_HTTPLIB_FOUND AND NAUVIK_PQXX_FOUND AND SQLite3_FOUND AND OpenSSL_FOUND
   AND nlohmann_json_FOUND AND prometheus-cpp_FOUND AND NOT NAUVIK_SANITIZE)
  set(nauvik_server_predvolene ON)
else()
  set(nauvik_server_predvolene OFF)
endif()
option(NAUVIK_SERVER "Build nauvik-server, the world score server" ${nauvik_server_predvolene})
if(NAUVIK_SERVER)
  add_subdirectory(server)
endif()
