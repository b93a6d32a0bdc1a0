namespace morvi::foundation {}
