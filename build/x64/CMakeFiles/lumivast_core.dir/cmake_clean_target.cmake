file(REMOVE_RECURSE
  "liblumivast_core.a"
)
