# Empty compiler generated dependencies file for lumivast_module.
# This may be replaced when dependencies are built.
