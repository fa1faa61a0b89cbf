# Empty dependencies file for lumivast_core.
# This may be replaced when dependencies are built.
