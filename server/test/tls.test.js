'use strict';
// The server over TLS, with a certificate authority made for the test: a
// client that trusts the authority gets its session; one that does not, or
// that finds a certificate made out for another host, is refused.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startTestServer, connect, playerInfo } = require('./helpers');

const MAKE_CERT = path.join(__dirname, '..', 'tools', 'make_test_cert.sh');

function makeCert(dir, names) {
  execFileSync(MAKE_CERT, [dir, ...names], { stdio: 'pipe' });
  const cert = path.join(dir, `${names[0]}.cert.pem`);
  const key = path.join(dir, `${names[0]}.key.pem`);
  fs.renameSync(path.join(dir, 'cert.pem'), cert);
  fs.renameSync(path.join(dir, 'key.pem'), key);
  return { cert, key };
}

// Why the client gave up: the TLS error under the transport's.
async function refusal(promise) {
  try {
    const peer = await promise;
    peer.close();
  } catch (e) {
    const cause = e.description?.error ?? e.description ?? e;
    return `${cause.code ?? ''} ${cause.message ?? ''}`;
  }
  return 'accepted';
}

test('TLS: trusted and matching accepted, unknown authority or wrong host refused', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-tls-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const right = makeCert(dir, ['127.0.0.1', 'localhost']);
  const wrong = makeCert(dir, ['elsewhere.test']);
  const ca = fs.readFileSync(path.join(dir, 'ca.pem'));

  const server = await startTestServer({ tls: right });
  t.after(() => server.stop());
  assert.match(server.url, /^https:\/\/127\.0\.0\.1:\d+\/socket\.io\/$/);
  const peer = await connect(server.url, { ca });
  const reply = await peer.initSession(playerInfo());
  assert.equal(reply.status, 0);
  peer.close();
  assert.match(await refusal(connect(server.url)), /UNABLE_TO_VERIFY_LEAF_SIGNATURE/);

  const misnamed = await startTestServer({ tls: wrong });
  t.after(() => misnamed.stop());
  assert.match(await refusal(connect(misnamed.url, { ca })), /ERR_TLS_CERT_ALTNAME_INVALID/);
});
