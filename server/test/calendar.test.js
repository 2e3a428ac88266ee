'use strict';
// What comes from the calendar: the current and next challenge from the
// settings, and the pages of daily quests, over the wire and on their own.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { currentAndNext } = require('../src/messages/challenge');
const { page } = require('../src/messages/daily_quest');
const { DEFAULTS } = require('../src');
const { startTestServer, connectWithSession, playerInfo } = require('./helpers');

const DAY = 24 * 3600 * 1000;

test('the current challenge is the last one open, the next the first to open', () => {
  const list = [{ level: 1, openDate: 100 }, { level: 3, openDate: 300 }, { level: 2, openDate: 200 }, { level: 4, openDate: 200 }];
  const cases = [
    [50, null, 1],
    [100, 1, 2],
    [250, 4, 3],
    [300, 3, null],
  ];
  for (const [now, current, next] of cases) {
    const r = currentAndNext(list, now);
    assert.deepEqual([r.current?.level ?? null, r.next?.level ?? null], [current, next], `at ${now}`);
  }
});

test('daily quests: newest first, pages of the asked size, the ends marked', () => {
  const settings = { dailyQuests: { firstDay: '2024-01-01', levels: 3, maxPageSize: 50 } };
  const jan = (d) => Date.parse(`2024-01-${String(d).padStart(2, '0')}T12:00:00Z`);
  // Five days so far (1 to 5 January); pages of two.
  const cases = [
    [0, [['2024-01-05', 2], ['2024-01-04', 1]], false, true],
    [1, [['2024-01-03', 3], ['2024-01-02', 2]], false, false],
    [2, [['2024-01-01', 1]], true, false],
    [3, [], true, false],
  ];
  for (const [n, days, endNext, endPrev] of cases) {
    const p = page(settings, jan(5), n, 2);
    assert.deepEqual(p.dailyQuestInfos.map((q) => [q.day, q.level]), days, `page ${n}`);
    assert.deepEqual([p.page, p.endNext, p.endPrev], [n, endNext, endPrev], `page ${n}`);
  }
  assert.deepEqual(page(settings, jan(1) - DAY, 0, 12).dailyQuestInfos, [], 'before the first day');
});

test('over the wire: both challenge names, and a page of twelve quests', async (t) => {
  const now = Date.parse('2024-03-01T08:00:00Z');
  const challenges = [
    { level: 6, openDate: now - DAY, assetbundle: 'challenge6', paths: [3, 1, 2], stars: [1, 4], levelType: 2 },
    { level: 7, openDate: now + 90_000 },
  ];
  const server = await startTestServer({ challenges }, { now: () => now });
  t.after(() => server.stop());
  const peer = await connectWithSession(server, playerInfo());
  for (const [request, reply] of [['CS_GET_CHALLENGE_INFO_2', 'SC_GET_CHALLENGE_INFO_2'], ['CS_GET_CHALLENGE_INFO', 'SC_GET_CHALLENGE_INFO']]) {
    const body = await peer.request(request, {}, reply);
    assert.equal(body.status, 0);
    assert.deepEqual(body.challengeInfo, {
      level: 6, assetbundle: 'challenge6', openDate: now - DAY, paths: [3, 1, 2], stars: [1, 4], levelType: 2, assetbundlePath: 'challengepath',
    });
    assert.deepEqual([body.nextChallengeInfo.level, body.nextChallengeInfo.openDate], [7, now + 90_000]);
  }
  const quests = await peer.request('CS_GET_LIST_DAILY_QUEST', { lastLevelPlay: 5, page: 0, pageSize: 12 }, 'SC_GET_LIST_DAILY_QUEST');
  assert.equal(quests.status, 0);
  assert.equal(quests.dailyQuestInfos.length, 12);
  assert.deepEqual(quests.dailyQuestInfos[0], { level: (60 % DEFAULTS.dailyQuests.levels) + 1, day: '2024-03-01' });
  peer.close();
});

test('no challenge open: the reply has no challenge in it', async (t) => {
  const server = await startTestServer({ challenges: [] });
  t.after(() => server.stop());
  const peer = await connectWithSession(server, playerInfo());
  const body = await peer.request('CS_GET_CHALLENGE_INFO_2', {}, 'SC_GET_CHALLENGE_INFO_2');
  assert.deepEqual([body.status, 'challengeInfo' in body, 'nextChallengeInfo' in body], [0, false, false]);
  peer.close();
});
