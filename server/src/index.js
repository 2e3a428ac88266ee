'use strict';

const { GameServer, startServer } = require('./server');
const { loadSettings, DEFAULTS, SettingsError } = require('./settings');

module.exports = { GameServer, startServer, loadSettings, DEFAULTS, SettingsError };
