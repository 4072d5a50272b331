// Makes the components of the menus, and passes the shell's calls on to them.
#include "menus/Menus.h"

#include "shell/Shell.h"

namespace menus {

Menus::Menus(shell::Shell& shell)
    : contact_(shell.context, shell.host, shell.links),
      title_(shell.context, shell.host, shell.exitPanel, shell.links),
      chooser_(shell.context, shell.links),
      map_(shell.context, shell.host, shell.flow, shell.links),
      settings_(shell.context, contact_, shell.privacy),
      language_(shell.context),
      completionPanel_(shell.context, shell.host, shell.flow, shell.links),
      completion_(shell.context, completionPanel_, shell.levelPackages, shell.lifecycle,
                  shell.links) {}

}  // namespace menus
