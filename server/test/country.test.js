'use strict';
// The country of a connection from its address.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { CountryTable } = require('../src/country');

test('the most specific range wins, in either address family', () => {
  const table = new CountryTable({
    defaultCode: 'ZZ',
    networks: [
      { network: '10.0.0.0/8', code: 'VN' },
      { network: '10.1.0.0/16', code: 'FR' },
      { network: '10.1.2.3', code: 'DE' },
      { network: '2001:db8::/32', code: 'JP' },
      { network: '2001:db8:1::/48', code: 'BR' },
      { network: '::ffff:192.0.2.0/120', code: 'US' },
    ],
  });
  const cases = [
    ['10.200.0.1', 'VN'],
    ['10.1.9.9', 'FR'],
    ['10.1.2.3', 'DE'],
    ['::ffff:10.1.2.3', 'DE'],
    ['192.0.2.77', 'US'],
    ['2001:db8:ffff::1', 'JP'],
    ['2001:0db8:0001:0000:0000:0000:0000:0001', 'BR'],
    ['2001:db9::1', 'ZZ'],
    ['11.0.0.1', 'ZZ'],
    ['fe80::1%eth0', 'ZZ'],
    ['not an address', 'ZZ'],
    [undefined, 'ZZ'],
  ];
  for (const [address, code] of cases) assert.equal(table.lookup(address), code, String(address));
});

test('a CSV table of ranges, with its bad lines named', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-country-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const good = path.join(dir, 'good.csv');
  fs.writeFileSync(good, '# network,code\n\n127.0.0.0/8,vn\n2001:db8::/32, JP\n');
  const table = new CountryTable();
  table.loadFile(good);
  assert.deepEqual([table.lookup('127.0.0.1'), table.lookup('2001:db8::5'), table.lookup('8.8.8.8')], ['VN', 'JP', '']);
  const bad = path.join(dir, 'bad.csv');
  fs.writeFileSync(bad, '127.0.0.0/8,VN\n127.0.0.0/33,VN\n');
  assert.throws(() => new CountryTable().loadFile(bad), /bad\.csv:2: not an address range/);
});
