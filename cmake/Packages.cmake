# How folders of art become packages, and a level's code becomes the module inside one.
add_custom_target(packages ALL)

# Each packer already uses every core.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS packing=2)

# tessivar_package(<name> FOLDERS <folder>... [MODULE <target>] [DESTINATION <folder>])
# Adds the target <name>, which packs the folders, given from the project's root, into <name>.zip.
# Without a DESTINATION the package ships: it lands in packages/ and belongs to that target.
function(tessivar_package name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE;DESTINATION" "FOLDERS")
  set(destination ${PROJECT_BINARY_DIR}/packages)
  if(arg_DESTINATION)
    cmake_path(ABSOLUTE_PATH arg_DESTINATION BASE_DIRECTORY ${PROJECT_BINARY_DIR}
               OUTPUT_VARIABLE destination)
  endif()
  if(arg_MODULE)
    set(module --module $<TARGET_FILE:${arg_MODULE}>)
  endif()
  set(package ${destination}/${name}.zip)
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${name}.zip.d)
  add_custom_command(
    OUTPUT ${package}
    COMMAND tessivar-pack build ${package} ${arg_FOLDERS} ${module} --depfile ${depfile}
    DEPENDS tessivar-pack packer soundmaker stage ${arg_MODULE}
    DEPFILE ${depfile}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    JOB_POOL packing
    COMMENT "Packing ${name}"
    VERBATIM)
  add_custom_target(${name} DEPENDS ${package})
  if(NOT arg_DESTINATION)
    add_dependencies(packages ${name})
  endif()
endfunction()

# tessivar_module(<name> [SOURCES <file>...] [USES <target>...])
# Builds a level's code, by default every .cpp of the current folder on top of the engine.
function(tessivar_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  if(NOT arg_SOURCES)
    file(GLOB arg_SOURCES CONFIGURE_DEPENDS *.cpp)
  endif()
  if(NOT arg_USES)
    set(arg_USES engine)
  endif()
  add_library(${name} MODULE ${arg_SOURCES})
  # The game has loaded its libraries before any module, so a module needs no path to them.
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/modules
    SKIP_BUILD_RPATH ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  # A single unique symbol would keep the module loaded for good.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()
