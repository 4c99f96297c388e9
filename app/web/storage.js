Module.preRun = [];
