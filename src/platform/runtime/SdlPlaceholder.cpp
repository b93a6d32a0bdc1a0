namespace morvi::platform {}
