// Placeholder so that a library whose folder holds only headers still builds.
